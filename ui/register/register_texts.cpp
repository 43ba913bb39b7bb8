/*
 * Packs a row's texts into one shared block of bytes: for n slots, n four-byte end offsets, then n
 * one-byte typed marks, then the texts without gaps. Reading computes positions from the slot
 * number; changing means unpacking into a builder and building a new block, so rows sharing the
 * old one are unaffected.
 */
#include "ui/register/register_texts.h"

#include <cstring>

namespace peskomer {

namespace {

constexpr std::size_t EndBytes = 4;

// Lowest byte first: 300 is stored as 44, 1, 0, 0. Writing single bytes needs no alignment inside
// the string.
void PutEnd(std::string& bytes, std::size_t at, std::uint32_t end) {
    for (std::size_t i = 0; i < EndBytes; ++i) {
        bytes[at + i] = static_cast<char>((end >> (8 * i)) & 0xFF);
    }
}

}  // namespace

std::uint32_t TRegisterTexts::End(int slot) const {
    std::uint32_t end = 0;
    const auto at = static_cast<std::size_t>(slot) * EndBytes;
    for (std::size_t i = 0; i < EndBytes; ++i) {
        // Without the cast through unsigned char, a byte above 127 could be sign-extended and
        // spoil the higher bits.
        end |= static_cast<std::uint32_t>(static_cast<unsigned char>(block_->Bytes[at + i]))
               << (8 * i);
    }
    return end;
}

std::string_view TRegisterTexts::Text(int slot) const {
    if (slot < 0 || slot >= Count()) {
        return {};
    }
    // For "12", "" and "0,5" the ends are 2, 2 and 5 and the texts start at byte 15, so slot 2 is
    // the three bytes from 17. The view lasts only as long as the block.
    const std::size_t texts = static_cast<std::size_t>(Count()) * (EndBytes + 1);
    const std::uint32_t begin = slot == 0 ? 0 : End(slot - 1);
    return std::string_view(block_->Bytes).substr(texts + begin, End(slot) - begin);
}

bool TRegisterTexts::Typed(int slot) const {
    if (slot < 0 || slot >= Count()) {
        return false;
    }
    const std::size_t marks = static_cast<std::size_t>(Count()) * EndBytes;
    return block_->Bytes[marks + static_cast<std::size_t>(slot)] != 0;
}

TRegisterTexts TRegisterTexts::With(int slot, std::string_view text, bool typed) const {
    TRegisterTextsBuilder builder(*this);
    builder.Set(slot, text, typed);
    return builder.Build();
}

bool operator==(const TRegisterTexts& a, const TRegisterTexts& b) {
    if (a.block_ == b.block_) {
        return true;
    }
    // A slot beyond one side's count reads as empty and untyped, so trailing empty, untyped slots
    // make no difference.
    const int count = std::max(a.Count(), b.Count());
    for (int slot = 0; slot < count; ++slot) {
        if (a.Text(slot) != b.Text(slot) || a.Typed(slot) != b.Typed(slot)) {
            return false;
        }
    }
    return true;
}

TRegisterTextsBuilder::TRegisterTextsBuilder(const TRegisterTexts& texts) {
    for (int slot = 0; slot < texts.Count(); ++slot) {
        Set(slot, texts.Text(slot), texts.Typed(slot));
    }
}

void TRegisterTextsBuilder::Set(int slot, std::string_view text, bool typed) {
    const auto at = static_cast<std::size_t>(slot);
    // Slots may be set in any order; those skipped over become empty and untyped.
    if (at >= texts_.size()) {
        texts_.resize(at + 1);
        typed_.resize(at + 1);
    }
    texts_[at].assign(text);
    typed_[at] = typed;
}

TRegisterTexts TRegisterTextsBuilder::Build() const {
    auto block = std::make_shared<TRegisterTexts::TBlock>();
    block->Count = static_cast<int>(texts_.size());
    std::size_t size = texts_.size() * (EndBytes + 1);
    for (const std::string& text : texts_) {
        size += text.size();
    }
    std::string& bytes = block->Bytes;
    bytes.resize(size);
    // `end` counts from the start of the texts, `out` from the start of the block.
    std::size_t end = 0;
    std::size_t out = texts_.size() * (EndBytes + 1);
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        end += texts_[i].size();
        PutEnd(bytes, i * EndBytes, static_cast<std::uint32_t>(end));
        bytes[texts_.size() * EndBytes + i] = typed_[i] ? 1 : 0;
        std::memcpy(bytes.data() + out, texts_[i].data(), texts_[i].size());
        out += texts_[i].size();
    }
    TRegisterTexts texts;
    texts.block_ = std::move(block);
    return texts;
}

}  // namespace peskomer
