/*
 * Reads and writes what a register keeps of the table it came from: the table's form and extra
 * columns at the root, and each sample's extra and imported texts. The root must be read first,
 * because ReadSampleTable places a sample's extra texts by the column list that ReadTableForm has
 * filled and checked for repeats. Readers return a fault text, empty on success, and may leave
 * their output half filled when they fail. Writers leave out what is empty, and readers take its
 * absence as empty.
 */
#include "ui/documents/survey_table_json.h"

#include <QJsonArray>

#include "ui/documents/document_json.h"

namespace peskomer {

namespace {

using survey::TextEncoding;

struct TEncodingName {
    TextEncoding Encoding;
    const char* Name;
};
// Reading looks up the name and writing the value. An encoding without a row here would be written
// with no "encoding" key, which ReadEncoding requires, so a new one needs its row.
constexpr TEncodingName EncodingNames[] = {{TextEncoding::Utf8, "utf-8"},
                                           {TextEncoding::Utf8WithBom, "utf-8-bom"},
                                           {TextEncoding::Windows1251, "windows-1251"}};

// Meant for keys and names in plain ASCII. The Russian texts do not go through it: as Latin-1
// their UTF-8 bytes would come out garbled.
QString Latin(const char* text) {
    return QString::fromLatin1(text);
}

// A one-character key among `allowed`, into `c`.
QString ReadChar(const QJsonObject& table, const char* key, const char* allowed,
                 const char* unknown, char& c) {
    QJsonValue value;
    const QString path = QStringLiteral("table.") + Latin(key);
    if (QString fault = Look(table, Latin(key), path, QJsonValue::String, TNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    const QString text = value.toString();
    // The length has to be tested as well, because contains() looks for a substring: with ";,"
    // allowed, both "" and ";," would pass without it.
    if (text.size() != 1 || !QString::fromLatin1(allowed).contains(text)) {
        return QString::fromUtf8(unknown) + QLatin1Char(' ') + Quoted(text);
    }
    // Loses nothing, since the character is one of `allowed`, which is Latin-1 itself.
    c = text[0].toLatin1();
    return {};
}

QString ReadEncoding(const QJsonObject& table, TextEncoding& encoding) {
    QJsonValue value;
    if (QString fault = Look(table, Latin("encoding"), QStringLiteral("table.encoding"),
                             QJsonValue::String, TNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    for (const TEncodingName& name : EncodingNames) {
        if (value.toString() == Latin(name.Name)) {
            encoding = name.Encoding;
            return {};
        }
    }
    return QStringLiteral("неизвестная кодировка ") + Quoted(value.toString());
}

// A list of texts, each no longer than a field holds.
QString ReadTexts(const QJsonObject& object, const char* key, const QString& path, TNeed need,
                  QStringList& texts) {
    QJsonValue value;
    // An absent optional list returns an empty fault and leaves `texts` as it was.
    if (QString fault = Look(object, Latin(key), path, QJsonValue::Array, need, value);
        !fault.isEmpty() || value.isUndefined()) {
        return fault;
    }
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        // A text that is too long gets the same message as a value that is no string. Places are
        // counted from 1, so a bad third name in the header is reported as "table.header[3]".
        if (!array[i].isString() || array[i].toString().size() > SampleTextLimit) {
            return Quoted(QStringLiteral("%1[%2]").arg(path).arg(i + 1)) +
                   QStringLiteral(" должно быть строкой");
        }
        texts << array[i].toString();
    }
    return {};
}

// Every key of the form is required; only "table" as a whole may be absent.
QString ReadForm(const QJsonObject& table, TTableForm& form) {
    if (QString fault =
            ReadChar(table, "delimiter", ";,", "неизвестный разделитель столбцов", form.Delimiter);
        !fault.isEmpty()) {
        return fault;
    }
    if (QString fault = ReadChar(table, "decimalSeparator", ",.",
                                 "неизвестный десятичный разделитель", form.DecimalSeparator);
        !fault.isEmpty()) {
        return fault;
    }
    if (QString fault = ReadEncoding(table, form.Encoding); !fault.isEmpty()) {
        return fault;
    }
    QJsonValue value;
    if (QString fault = Look(table, Latin("crlf"), QStringLiteral("table.crlf"), QJsonValue::Bool,
                             TNeed::Required, value);
        !fault.isEmpty()) {
        return fault;
    }
    form.CrLf = value.toBool();
    QStringList header;
    if (QString fault =
            ReadTexts(table, "header", QStringLiteral("table.header"), TNeed::Required, header);
        !fault.isEmpty()) {
        return fault;
    }
    // The names are held as UTF-8 whatever form.Encoding says, and WriteTableForm turns them back
    // the same way.
    for (const QString& name : header) {
        form.Header.push_back(name.toStdString());
    }
    return {};
}

}  // namespace

QString ReadTableForm(const QJsonObject& root, std::optional<TTableForm>& form,
                      QStringList& extraColumns) {
    QJsonValue value;
    if (QString fault = Look(root, "table", QJsonValue::Object, TNeed::Optional, value);
        !fault.isEmpty()) {
        return fault;
    }
    // False only when the key is absent, as another type was refused above; `form` then stays as
    // the caller passed it.
    if (value.isObject()) {
        form.emplace();
        if (QString fault = ReadForm(value.toObject(), *form); !fault.isEmpty()) {
            return fault;
        }
    }
    // Read even without a form, so that columns with no table to belong to are refused below and
    // not silently dropped.
    if (QString fault =
            ReadTexts(root, "extraColumns", Latin("extraColumns"), TNeed::Optional, extraColumns);
        !fault.isEmpty()) {
        return fault;
    }
    if (!extraColumns.isEmpty() && !form) {
        return QStringLiteral("есть «extraColumns», но нет «table»");
    }
    // Compares each name with those before it. For "A", "B", "A" the check at i = 2 finds "A"
    // among the first two and refuses it. Names must be unique because a sample's "extra" is keyed
    // by them and indexOf() would find only the first.
    for (qsizetype i = 1; i < extraColumns.size(); ++i) {
        if (extraColumns.mid(0, i).contains(extraColumns[i])) {
            return QStringLiteral("столбец %1 назван в «extraColumns» дважды")
                .arg(Quoted(extraColumns[i]));
        }
    }
    return {};
}

void WriteTableForm(const std::optional<TTableForm>& form, const QStringList& extraColumns,
                    QJsonObject& root) {
    // Without a form the extra columns are not written either, since ReadTableForm refuses them
    // alone.
    if (!form) {
        return;
    }
    QJsonObject table;
    // Goes through QLatin1Char to make a text of exactly one character, which is what ReadChar
    // accepts.
    table.insert(Latin("delimiter"), QString(QLatin1Char(form->Delimiter)));
    table.insert(Latin("decimalSeparator"), QString(QLatin1Char(form->DecimalSeparator)));
    for (const TEncodingName& name : EncodingNames) {
        if (name.Encoding == form->Encoding) {
            table.insert(Latin("encoding"), Latin(name.Name));
        }
    }
    table.insert(Latin("crlf"), form->CrLf);
    QJsonArray header;
    for (const std::string& name : form->Header) {
        header.append(QString::fromStdString(name));
    }
    table.insert(Latin("header"), header);
    root.insert(Latin("table"), table);
    if (!extraColumns.isEmpty()) {
        root.insert(Latin("extraColumns"), QJsonArray::fromStringList(extraColumns));
    }
}

QString ReadSampleTable(const QJsonObject& sample, const QStringList& extraColumns,
                        TSampleTable& table) {
    // One empty text for each column, so a column that the sample does not name reads as empty and
    // every index found below is in range.
    table.Extra = QStringList(extraColumns.size());
    QJsonValue value;
    if (QString fault = Look(sample, Latin("extra"), Latin("extra"), QJsonValue::Object,
                             TNeed::Optional, value);
        !fault.isEmpty()) {
        return fault;
    }
    // An absent "extra" gives an empty object here, and the loop does not run.
    const QJsonObject extra = value.toObject();
    for (auto key = extra.begin(); key != extra.end(); ++key) {
        // The text goes to its column's place: with columns "A" and "B", {"B": "x"} gives an empty
        // text and then "x".
        const qsizetype column = extraColumns.indexOf(key.key());
        // Refused and not skipped, because a text without a column would have no place in the
        // table and would be lost on the next save.
        if (column < 0) {
            return QStringLiteral("столбца %1 нет в «extraColumns»").arg(Quoted(key.key()));
        }
        if (QString fault = ReadText(extra, key.key(), QStringLiteral("extra.") + key.key(),
                                     table.Extra[column]);
            !fault.isEmpty()) {
            return fault;
        }
    }
    if (QString fault = Look(sample, Latin("imported"), Latin("imported"), QJsonValue::Object,
                             TNeed::Optional, value);
        !fault.isEmpty()) {
        return fault;
    }
    const QJsonObject imported = value.toObject();
    // Unlike "extra", names here are not checked against any list. QJsonObject goes through its
    // keys in sorted order, so Imported comes out sorted by name and not in the order it had
    // before saving.
    for (auto key = imported.begin(); key != imported.end(); ++key) {
        QString text;
        if (QString fault =
                ReadText(imported, key.key(), QStringLiteral("imported.") + key.key(), text);
            !fault.isEmpty()) {
            return fault;
        }
        table.Imported.emplace_back(key.key(), text);
    }
    return {};
}

void WriteSampleTable(const TSampleTable& table, const QStringList& extraColumns,
                      QJsonObject& sample) {
    QJsonObject extra;
    // Bounded by both lists, since Extra may be shorter than the columns. Empty texts are left
    // out, as ReadSampleTable starts each column empty.
    for (qsizetype i = 0; i < extraColumns.size() && i < table.Extra.size(); ++i) {
        if (!table.Extra[i].isEmpty()) {
            extra.insert(extraColumns[i], table.Extra[i]);
        }
    }
    if (!extra.isEmpty()) {
        sample.insert(Latin("extra"), extra);
    }
    QJsonObject imported;
    for (const auto& [name, text] : table.Imported) {
        // insert() replaces, so if a name occurs twice in Imported, its last text is the one
        // written.
        imported.insert(name, text);
    }
    if (!imported.isEmpty()) {
        sample.insert(Latin("imported"), imported);
    }
}

}  // namespace peskomer
