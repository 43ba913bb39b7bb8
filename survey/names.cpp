/*
 * Decides whether a header field names a given column, by its own name or by an alias. NamesColumn
 * tries SameName first, then compares folded forms over the list from ColumnAliases, which is
 * built on first use and kept. SameName folds only ASCII case, while FoldedName also lowers
 * Russian capitals and evens out the decimal sign.
 */
#include "survey/names.h"

#include <vector>

#include "engine/soil_model.h"

namespace peskomer::survey {

namespace {

// Bytes of multibyte UTF-8 characters lie outside A..Z and pass unchanged, whatever the locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The aliases of the parameters and the identity; the classes' come from the grid's captions.
constexpr TColumnAlias NamedAliases[] = {
    {"Borehole", "Выработка"},
    {"Depth", "Глубина"},
    {"SampleId", "Проба"},
    {"Mode", "Режим"},
    {"Porosity", "Пористость"},
    {"FlowAngle", "Направление"},
    {"RockUnitWeight", "Удельный вес породы"},
    {"WaterUnitWeight", "Удельный вес воды"},
    {"FiltrationCoef", "Кф"},
    {"Viscosity", "Вязкость"},
    {"WaterTemperature", "Температура"},
};

std::vector<TColumnAlias> MakeAliases() {
    // Static because the aliases only view these strings, and the list made here outlives the
    // call.
    static const std::vector<std::string> fractions = [] {
        std::vector<std::string> names;
        for (int k = 1; k <= ClassCount; ++k) {
            names.push_back("Fraction" + std::to_string(k));
        }
        return names;
    }();
    std::vector<TColumnAlias> aliases;
    for (int k = 1; k <= ClassCount; ++k) {
        aliases.push_back(
            {fractions[static_cast<std::size_t>(k - 1)], GrainClasses[k].GridCaption});
    }
    aliases.insert(aliases.end(), std::begin(NamedAliases), std::end(NamedAliases));
    return aliases;
}

// The UTF-8 capitals А..Я (D0 90..D0 AF) and Ё (D0 81) in lower case: а..п are D0 B0..D0 BF,
// р..я D1 80..D1 8F, ё D1 91.
void AppendLowerCyrillic(std::string& out, unsigned char second) {
    // Ё lies outside the run of А..Я, so it has a case of its own.
    if (second == 0x81) {
        out += "\xD1\x91";
    } else if (second >= 0x90 && second <= 0x9F) {
        out += '\xD0';
        out += static_cast<char>(second + 0x20);
    } else if (second >= 0xA0 && second <= 0xAF) {
        out += '\xD1';
        // The lower-case half crosses into the next lead byte, so the second byte goes down: Р, D0
        // A0, becomes D1 80, while Ж, D0 96, only rises to D0 B6.
        out += static_cast<char>(second - 0x20);
    } else {
        // Already lower-case а..п, and other characters led by D0, are kept as they are.
        out += '\xD0';
        out += static_cast<char>(second);
    }
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    a = TrimBlanks(a);
    b = TrimBlanks(b);
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string FoldedName(std::string_view name) {
    name = TrimBlanks(name);
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // Takes both bytes of the character at once; a D0 that ends the name has no second byte
        // and is copied alone.
        if (c == '\xD0' && i + 1 < name.size()) {
            AppendLowerCyrillic(out, static_cast<unsigned char>(name[++i]));
        } else {
            // With the point read as a comma, "Меньше 0.005" matches the caption "Меньше 0,005".
            // Letters led by D1, such as р..я, come through here unchanged.
            out += c == '.' ? ',' : Lower(c);
        }
    }
    return out;
}

std::span<const TColumnAlias> ColumnAliases() {
    static const std::vector<TColumnAlias> aliases = MakeAliases();
    return aliases;
}

bool NamesColumn(std::string_view field, std::string_view name) {
    if (SameName(field, name)) {
        return true;
    }
    const std::string folded = FoldedName(field);
    for (const TColumnAlias& alias : ColumnAliases()) {
        // The column's own name is compared exactly, so callers must pass it as the alias list
        // spells it; only the field from the header is matched loosely.
        if (alias.Name == name && FoldedName(alias.Alias) == folded) {
            return true;
        }
    }
    return false;
}

}  // namespace peskomer::survey
