#include "batch/csv_reader.h"

#include <new>
#include <stdexcept>

namespace peskomer::batch {

namespace {

// Blanks are part of a field: a cell of blanks is not an empty cell.
int NoBlanks(unsigned char) {
    return 0;
}

// Line breaks inside a field's text: CR LF, LF and a lone CR each count once.
std::size_t LineBreaks(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++count;
        }
    }
    return count;
}

}  // namespace

char DetectDelimiter(std::string_view text) {
    std::size_t semicolons = 0;
    std::size_t commas = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;  // a doubled quote toggles twice
        } else if (!quoted && (c == '\n' || c == '\r')) {
            break;
        } else if (!quoted && c == ';') {
            ++semicolons;
        } else if (!quoted && c == ',') {
            ++commas;
        }
    }
    return semicolons > commas ? ';' : ',';
}

TCsvReader::TCsvReader(char delimiter) {
    // Every line break is reported, so that blank lines count in the line numbers. The parser
    // is lenient: a stray quote inside a field is kept as a character.
    if (csv_init(&parser_, CSV_REPALL_NL) != 0) {
        throw std::bad_alloc();
    }
    csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
    csv_set_space_func(&parser_, NoBlanks);
}

TCsvReader::~TCsvReader() {
    csv_free(&parser_);
}

void TCsvReader::OnField(void* data, std::size_t length, void* self) {
    auto& reader = *static_cast<TCsvReader*>(self);
    const std::string_view text(static_cast<const char*>(data), data ? length : 0);
    reader.line_ += LineBreaks(text);
    reader.afterCarriageReturn_ = false;
    if (!reader.dropping_) {
        ++reader.fields_;
        reader.sink_->Field(text);
    }
}

void TCsvReader::OnRecordEnd(int terminator, void* self) {
    auto& reader = *static_cast<TCsvReader*>(self);
    ++reader.recordEnds_;
    if (reader.fields_ > 0 && !reader.dropping_) {
        reader.sink_->EndRecord(reader.recordLine_);
    }
    reader.fields_ = 0;
    // The LF of a CR LF arrives as a record of its own, after the CR that ended the line.
    if (terminator == '\r' || (terminator == '\n' && !reader.afterCarriageReturn_)) {
        ++reader.line_;
    }
    reader.afterCarriageReturn_ = terminator == '\r';
    reader.recordLine_ = reader.line_;
}

void TCsvReader::Feed(std::string_view bytes, TRecordSink& sink) {
    sink_ = &sink;
    if (csv_parse(&parser_, bytes.data(), bytes.size(), OnField, OnRecordEnd, this) !=
        bytes.size()) {
        throw std::bad_alloc();  // the lenient parser stops early only when out of memory
    }
}

std::optional<std::size_t> TCsvReader::Finish(TRecordSink& sink) {
    // One more line break ends the last record, unless a quoted field is still open and
    // takes it in: then no record ends. That field opened right after the last event.
    const std::size_t quoteLine = line_;
    const std::size_t endsBefore = recordEnds_;
    Feed("\n", sink);
    const bool open = recordEnds_ == endsBefore;
    if (open) {
        dropping_ = true;
        sink.DropRecord();
    }
    csv_fini(&parser_, OnField, OnRecordEnd, this);
    return open ? std::optional<std::size_t>(quoteLine) : std::nullopt;
}

}  // namespace peskomer::batch
