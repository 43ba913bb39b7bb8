#include "survey/csv_reader.h"

namespace peskomer::survey {

namespace {

// Delimiters in the first record as the reader takes it with `delimiter`: blank lines before
// it skipped, quotes opening a field only at its start.
std::size_t DelimitersOfHeader(std::string_view text, char delimiter) {
    TCsvReader reader(text, delimiter);
    std::vector<std::string_view> fields;
    std::size_t line = 0;
    return reader.Next(fields, line) ? fields.size() - 1 : 0;
}

}  // namespace

char DetectDelimiter(std::string_view text) {
    return DelimitersOfHeader(text, ';') > DelimitersOfHeader(text, ',') ? ';' : ',';
}

TCsvReader::TCsvReader(std::string_view text, char delimiter)
    : text_(text), delimiter_(delimiter) {}

bool TCsvReader::AtLineBreak() const {
    return position_ < text_.size() && (text_[position_] == '\n' || text_[position_] == '\r');
}

void TCsvReader::SkipLineBreak() {
    if (text_[position_] == '\r' && position_ + 1 < text_.size() && text_[position_ + 1] == '\n') {
        ++position_;
    }
    ++position_;
    ++line_;
}

// Up to the next delimiter, line break or end of the text.
std::string_view TCsvReader::Unquoted() {
    const std::size_t start = position_;
    const char* const data = text_.data();
    std::size_t i = position_;
    const std::size_t end = text_.size();
    while (i < end && data[i] != delimiter_ && data[i] != '\n' && data[i] != '\r') {
        ++i;
    }
    position_ = i;
    return text_.substr(start, i - start);
}

// From the opening quote at position_; false when the text ends inside the quotes.
bool TCsvReader::Quoted(std::string_view& field) {
    const std::size_t openLine = line_;
    const std::size_t start = ++position_;
    std::string* copy = nullptr;  // once a doubled quote is met: the field's text so far
    std::size_t piece = start;    // start of the text not yet in `copy`
    while (true) {
        if (position_ >= text_.size()) {
            openQuoteLine_ = openLine;
            return false;
        }
        const char c = text_[position_];
        if (c == '\n' ||
            (c == '\r' && (position_ + 1 == text_.size() || text_[position_ + 1] != '\n'))) {
            ++line_;
        }
        if (c != '"') {
            ++position_;
            continue;
        }
        if (position_ + 1 < text_.size() && text_[position_ + 1] == '"') {
            if (copy == nullptr) {
                copy = &unescaped_.emplace_back();
            }
            copy->append(text_.substr(piece, position_ + 1 - piece));  // one quote kept
            position_ += 2;
            piece = position_;
            continue;
        }
        break;  // the closing quote
    }
    const std::string_view inside = text_.substr(piece, position_ - piece);
    ++position_;
    // Text after the closing quote, up to the delimiter, belongs to the field as it is.
    const std::string_view after = Unquoted();
    if (copy == nullptr && after.empty()) {
        field = text_.substr(start, position_ - 1 - start);
        return true;
    }
    if (copy == nullptr) {
        copy = &unescaped_.emplace_back(text_.substr(start, piece - start));
    }
    copy->append(inside);
    copy->append(after);
    field = *copy;
    return true;
}

bool TCsvReader::Next(std::vector<std::string_view>& fields, std::size_t& line) {
    fields.clear();
    unescaped_.clear();
    if (openQuoteLine_) {
        return false;
    }
    while (AtLineBreak()) {
        SkipLineBreak();  // blank lines
    }
    if (position_ >= text_.size()) {
        return false;
    }
    line = line_;
    while (true) {
        std::string_view field;
        if (text_[position_] == '"') {
            if (!Quoted(field)) {
                fields.clear();
                return false;
            }
        } else {
            field = Unquoted();
        }
        fields.push_back(field);
        if (position_ >= text_.size()) {
            return true;
        }
        if (text_[position_] != delimiter_) {
            SkipLineBreak();
            return true;
        }
        ++position_;
        if (position_ >= text_.size()) {
            fields.emplace_back();  // a delimiter at the very end: one more, empty field
            return true;
        }
    }
}

}  // namespace peskomer::survey
