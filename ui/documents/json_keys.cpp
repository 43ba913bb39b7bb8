#include "ui/documents/json_keys.h"

#include <QSet>

namespace peskomer {

namespace {

// An object or an array being read, and where in it the scan is.
struct TLevel {
    bool Object = false;
    bool KeyNext = false;  // in an object: the next string is a key
    QSet<QString> Keys;    // the object's keys so far
    TJsonStep At;          // the key or the element whose value is being read
};

// The character of a one-letter escape: \" \\ \/ \b \f \n \r \t.
QChar Unescaped(char letter) {
    switch (letter) {
        case 'b':
            return u'\b';
        case 'f':
            return u'\f';
        case 'n':
            return u'\n';
        case 'r':
            return u'\r';
        case 't':
            return u'\t';
        default:
            return QChar::fromLatin1(letter);  // the quote, the backslash, the slash
    }
}

// The string whose opening quote is at `at`, decoded; `at` goes past its closing quote. A \u
// escape gives one UTF-16 unit, so a pair of them gives the character they encode together.
QString ReadString(QByteArrayView json, qsizetype& at) {
    QString text;
    qsizetype run = ++at;  // the start of the bytes since the last escape
    while (at < json.size() && json[at] != '"') {
        if (json[at] != '\\' || at + 1 >= json.size()) {
            ++at;
            continue;
        }
        text += QString::fromUtf8(json.sliced(run, at - run));
        const char letter = json[at + 1];
        at += 2;
        if (letter == 'u' && at + 4 <= json.size()) {
            text += QChar(json.sliced(at, 4).toUShort(nullptr, 16));
            at += 4;
        } else {
            text += Unescaped(letter);
        }
        run = at;
    }
    text += QString::fromUtf8(json.sliced(run, at - run));
    ++at;
    return text;
}

// Past the string whose opening quote is at `at`, without decoding it.
void SkipString(QByteArrayView json, qsizetype& at) {
    for (++at; at < json.size() && json[at] != '"'; ++at) {
        if (json[at] == '\\') {
            ++at;
        }
    }
    ++at;
}

TJsonPath PathTo(const std::vector<TLevel>& levels, const QString& key) {
    TJsonPath path;
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
        path.push_back(levels[i].At);
    }
    path.push_back({key});
    return path;
}

// A punctuation character of JSON outside strings: one level more or less, or the next
// element.
void Step(char c, std::vector<TLevel>& levels) {
    if (c == '{' || c == '[') {
        TLevel level;
        level.Object = c == '{';
        level.KeyNext = level.Object;
        level.At.Index = level.Object ? -1 : 0;
        levels.push_back(std::move(level));
    } else if ((c == '}' || c == ']') && !levels.empty()) {
        levels.pop_back();
    } else if (c == ',' && !levels.empty()) {
        TLevel& level = levels.back();
        level.KeyNext = level.Object;
        level.At.Index += level.Object ? 0 : 1;
    }
}

}  // namespace

std::optional<TJsonPath> RepeatedKey(QByteArrayView json) {
    std::vector<TLevel> levels;
    for (qsizetype at = 0; at < json.size();) {
        if (json[at] != '"') {
            Step(json[at++], levels);
            continue;
        }
        if (levels.empty() || !levels.back().KeyNext) {
            SkipString(json, at);
            continue;
        }
        TLevel& level = levels.back();
        QString key = ReadString(json, at);
        if (level.Keys.contains(key)) {
            return PathTo(levels, key);
        }
        level.Keys.insert(key);
        level.At.Key = std::move(key);
        level.KeyNext = false;
    }
    return std::nullopt;
}

QString PathText(const TJsonPath& path) {
    QString text;
    for (const TJsonStep& step : path) {
        if (step.Index >= 0) {
            text += QStringLiteral("[%1]").arg(step.Index + 1);
        } else {
            text += (text.isEmpty() ? QString() : QStringLiteral(".")) + step.Key;
        }
    }
    return text;
}

}  // namespace peskomer
