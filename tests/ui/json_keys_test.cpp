// The scan for keys that one object holds twice: at the top, in nested objects and in arrays of
// objects; strings whose quotes, braces and commas are escaped or only text; keys written with
// escapes compared as JSON reads them. Every text is valid JSON, as the scan is given it.
#include <QJsonDocument>
#include <QtTest>

#include "ui/documents/json_keys.h"

using namespace peskomer;

class JsonKeysTest : public QObject {
    Q_OBJECT

private slots:
    void firstRepeatedKey_data();
    void firstRepeatedKey();
};

void JsonKeysTest::firstRepeatedKey_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("path");  // of the repeat, as PathText writes it; empty: none
    // clang-format off
    QTest::newRow("none") << QByteArray(R"({"a": 1, "b": {"a": 2, "c": [{"a": 3}]}})") << "";
    QTest::newRow("at the top") << QByteArray(R"({"a": 1, "b": 2, "a": 3})") << "a";
    QTest::newRow("in a nested object") << QByteArray(R"({"a": {"b": 1, "c": {"d": 1, "e": 0, "d": 2}}})") << "a.c.d";
    QTest::newRow("the outer object's keys after a closed inner one") << QByteArray(R"({"a": {"x": 1}, "b": {"x": 2}, "a": 3})") << "a";
    QTest::newRow("the same key in two elements is none") << QByteArray(R"({"s": [{"k": 1}, {"k": 2}]})") << "";
    QTest::newRow("in an array of objects") << QByteArray(R"({"s": [{"k": 1}, {"k": 1, "k": 2}]})") << "s[2].k";
    QTest::newRow("in arrays in an array") << QByteArray(R"({"s": [[{"a": 1}], [0, {"a": 1, "b": 0, "a": 2}]]})") << "s[2][2].a";
    QTest::newRow("values before the element counted") << QByteArray(R"({"s": [",", "]", [], {}, {"a": 1, "a": 2}]})") << "s[5].a";
    QTest::newRow("in a top array") << QByteArray(R"([1, {"a": 1, "a": 1}])") << "[2].a";
    QTest::newRow("braces and commas inside values") << QByteArray(R"({"x": "{[,", "a": 1, "y": "]},\"a\":", "a": 2})") << "a";
    QTest::newRow("an escaped quote in a value is no key") << QByteArray(R"({"a": "x\", \"a\": \"y"})") << "";
    QTest::newRow("an escaped quote in a value before a repeat") << QByteArray(R"({"a": "5\" pipe", "a": 1})") << "a";
    QTest::newRow("an escaped quote in a key") << QByteArray(R"({"a\"b": 1, "a\"b": 2})") << "a\"b";
    QTest::newRow("a key ending in a backslash") << QByteArray(R"({"a\\": 1, "a": 2, "a\\": 3})") << "a\\";
    QTest::newRow("one-letter escapes told apart") << QByteArray(R"({"a\n": 1, "a\t": 2, "a\/": 3, "a/": 4})") << "a/";
    QTest::newRow("a \\u escape is its letter") << QByteArray(R"({"ab": 1, "\u0061b": 2})") << "ab";
    QTest::newRow("\\u escapes of Cyrillic and its UTF-8") << QByteArray(R"({"fields": {"ключ": 1, "\u043a\u043b\u044e\u0447": 2}})") << "fields.ключ";
    QTest::newRow("a surrogate pair and its UTF-8") << QByteArray(R"({"😀": 1, "\ud83d\ude00": 2})") << "😀";
    QTest::newRow("\\u escapes of different letters") << QByteArray(R"({"\u0430": 1, "\u0431": 2, "а": 3})") << "а";
    QTest::newRow("an empty key") << QByteArray(R"({"e": {"": 1, "s": [], "": 2}})") << "e.";
    // clang-format on
}

void JsonKeysTest::firstRepeatedKey() {
    QFETCH(QByteArray, json);
    QFETCH(QString, path);
    QJsonParseError error;
    QJsonDocument::fromJson(json, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);  // valid, as the scan is given it
    const std::optional<TJsonPath> repeated = RepeatedKey(json);
    QCOMPARE(repeated ? PathText(*repeated) : QString(), path);
}

QTEST_GUILESS_MAIN(JsonKeysTest)
#include "json_keys_test.moc"
