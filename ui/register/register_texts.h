// A register row's texts, one a slot: the identity, the mode, the eleven class cells, the seven
// parameters, then the extra columns of its table. Each text is either as its table had it (an
// imported cell never edited: its original text, digit groups and all, read with the table's
// grammar) or typed (in the locale's form, read with the window's grammar).
//
//     TRegisterTextsBuilder builder;
//     builder.Set(CellSlot(3), "2 560,4");          // as the table has it
//     builder.Set(FieldSlot(TParameter::Porosity), "0.42", true);  // typed
//     const TRegisterTexts texts = builder.Build();
//     texts.Text(CellSlot(3));                        // "2 560,4"
//
// The texts are kept once, packed into one block that copies of the row share (an undo step, a
// row being computed); a change makes a new block.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/soil_model.h"
#include "ui/model/sample_texts.h"

namespace peskomer {

// The slots, in the order of the batch tool's columns Borehole, Depth, SampleId, Mode,
// Fraction1 ... Fraction11 and the seven parameters (SampleParameters), then the extras.
inline constexpr int IdentitySlotCount = 3;
inline constexpr int ModeSlot = IdentitySlotCount;
inline constexpr int KnownSlotCount = ModeSlot + 1 + ClassCount + ParameterCount;

constexpr int IdentitySlot(int index) {  // 0 borehole, 1 depth, 2 sample number
    return index;
}
constexpr int CellSlot(int k) {  // class 1..11
    return ModeSlot + k;
}
constexpr int FieldSlot(TParameter parameter) {
    return ModeSlot + ClassCount + 1 + static_cast<int>(parameter);
}
constexpr int ExtraSlot(int index) {
    return KnownSlotCount + index;
}
// A class cell or a parameter: a text read as a number.
constexpr bool IsNumberSlot(int slot) {
    return slot > ModeSlot && slot < KnownSlotCount;
}

class TRegisterTexts {
public:
    int Count() const { return block_ ? block_->Count : 0; }
    // The slot's text; empty past the last one set.
    std::string_view Text(int slot) const;
    bool Typed(int slot) const;
    // A copy with one slot changed.
    TRegisterTexts With(int slot, std::string_view text, bool typed) const;

    friend bool operator==(const TRegisterTexts& a, const TRegisterTexts& b);

private:
    friend class TRegisterTextsBuilder;
    struct TBlock {
        int Count = 0;
        // Count ends (4 bytes each, little end first), then Count typed marks (a byte each),
        // then the texts one after another.
        std::string Bytes;
    };
    std::uint32_t End(int slot) const;

    std::shared_ptr<const TBlock> block_;
};

class TRegisterTextsBuilder {
public:
    TRegisterTextsBuilder() = default;
    explicit TRegisterTextsBuilder(const TRegisterTexts& texts);  // starts from its texts

    void Set(int slot, std::string_view text, bool typed = false);
    TRegisterTexts Build() const;

private:
    std::vector<std::string> texts_;
    std::vector<bool> typed_;
};

}  // namespace peskomer
