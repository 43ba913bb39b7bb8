/*
 * Turns the command line into a TOptions in one pass from left to right, and holds the texts that
 * main prints for help and version. ParseOptions starts from the defaults of TOptions, so an
 * argument that is absent leaves its default in place. The first bad argument ends the pass with a
 * message in Error, and the options gathered until then stay partly filled, which is why main
 * tests Error before it looks at anything else. No file is touched here: whether names can be
 * opened or clash is found out later, in Run.
 */
#include "batch/options.h"

#include <charconv>
#include <string_view>

namespace peskomer::batch {

namespace {

// The whole text must be a decimal number: "8" passes, while "8x" stops before its end, and "",
// "+8", "-8" and a value too large for unsigned fail in from_chars. "0" is refused too, since 0 in
// TOptions::Jobs means one per core. `jobs` may already be overwritten when false is returned.
bool ParseJobs(std::string_view text, unsigned& jobs) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    return error == std::errc() && end == text.data() + text.size() && jobs > 0;
}

// The match is exact, case included, so "UTF-8" is refused; `encoding` is then left as it was.
bool ParseEncoding(std::string_view text, TOutputEncoding& encoding) {
    if (text == "utf-8") {
        encoding = TOutputEncoding::Utf8;
    } else if (text == "cp1251") {
        encoding = TOutputEncoding::Windows1251;
    } else {
        return false;
    }
    return true;
}

}  // namespace

const char* UsageText() {
    // The raw literal ends at the first closing parenthesis directly followed by a double quote,
    // so the help text must not contain that pair.
    return R"(Использование: peskomer-batch [ПАРАМЕТРЫ] [ВХОД.csv] [-o ВЫХОД.csv]
                      [--statistics СТАТИСТИКА.csv]

Рассчитывает каждую строку лабораторной таблицы так же, как окно программы:
гранулометрический состав, параметры грунта и воды; при столбце TargetVelocity
ещё и обратную задачу. Без ВХОД.csv (или с "-") читается стандартный ввод,
без -o результат пишется в стандартный вывод.

Вход: CSV с заголовком, UTF-8 (с меткой BOM или без) или Windows-1251,
разделитель ";" (десятичная запятая; точка, если в числах
таблицы только точки и ни одной запятой) или "," (десятичная точка).
Числа могут быть с разделителями разрядов ("2 560,4"). Строки из одних
разделителей (";;;;") переносятся в результат пустыми. Результат — в кодировке
входа и с его концами строк (CR LF или LF).
Столбцы по имени, в любом порядке, без учёта регистра:
  Fraction1 ... Fraction11   содержание классов, % (пустая ячейка — 0)
  Porosity, FlowAngle, RockUnitWeight, WaterUnitWeight, FiltrationCoef
  Viscosity, WaterTemperature (одно из двух может быть пустым)
  Mode                       процентный или percent (по умолчанию),
                             интегральный или cumulative
  TargetVelocity             скорость для обратной задачи, м/сут (необязательно)
Вместо содержания классов — ситовый анализ (строка без содержания, но с
массой пробы, считается по нему; содержание пишется в Fraction1 ... Fraction11,
потеря массы — в MassLossPercent):
  SampleMass, WashedMass     масса пробы и масса после промывки, г
  Retained200 ... Retained20 остатки на крупных ситах, г
  Retained10 ... Retained0_1, Pan   остатки на ситах 10 ... 0,1 мм и в поддоне, г
  Finer0_05, Finer0_01, Finer0_005  прошло через 0,05, 0,01, 0,005 мм, %
  Roundness                  окатанные (по умолчанию) или неокатанные
Прочие столбцы переносятся в результат без изменений.

Параметры:
  -o, --output ФАЙЛ   записать результат в ФАЙЛ (через временный файл рядом)
  -j, --jobs N        число потоков расчёта (по умолчанию — по числу ядер)
  --encoding КОДИР.   кодировка результата: utf-8 (с меткой BOM, если она была
                      во входе или вход был в Windows-1251) или cp1251;
                      по умолчанию — кодировка входа
  --statistics ФАЙЛ   записать ещё и статистику ИГЭ по ГОСТ 20522 (столбец Layer
                      или "ИГЭ"): по строке на ИГЭ и характеристику, с нормативным
                      и расчётными значениями; в разделителях, кодировке и концах
                      строк результата; ФАЙЛ — не вход и не результат
  -h, --help          показать эту справку
      --version       показать версию программы

Код выхода: 0 — все строки рассчитаны (Status = ok), 1 — есть строки с ошибкой,
2 — файл не прочитан или записан, в заголовке нет нужного столбца.
)";
}

const char* VersionText() {
    // The pieces are joined at compile time, so PESKOMER_VERSION has to be a macro that expands to
    // a string literal.
    return "peskomer-batch " PESKOMER_VERSION "\n";
}

TOptionsResult ParseOptions(std::span<const char* const> arguments) {
    TOptionsResult result;
    TOptions& options = result.Options;
    bool inputSeen = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Guards each read of arguments[i + 1] below.
        const bool hasValue = i + 1 < arguments.size();
        if (!optionsEnded && (argument == "-h" || argument == "--help")) {
            // Parsing goes on after it, so a later mistake still wins over the help: "-h --foo"
            // gives an error.
            options.Help = true;
        } else if (!optionsEnded && argument == "--version") {
            options.Version = true;
        } else if (!optionsEnded && (argument == "-o" || argument == "--output")) {
            if (!hasValue) {
                result.Error = "после " + std::string(argument) + " нужно имя файла";
                return result;
            }
            // The next argument is taken whatever it looks like, even "-h"; stepping `i` keeps it
            // from being read again as an option or the input. A repeated option overrides the
            // earlier one.
            options.Output = arguments[++i];
        } else if (!optionsEnded && argument == "--statistics") {
            // An empty name is refused because an empty Statistics means that no statistics are
            // wanted, and the option would be silently ignored.
            if (!hasValue || std::string_view(arguments[i + 1]).empty()) {
                result.Error = "после --statistics нужно имя файла";
                return result;
            }
            options.Statistics = arguments[++i];
        } else if (!optionsEnded && (argument == "-j" || argument == "--jobs")) {
            if (!hasValue || !ParseJobs(arguments[i + 1], options.Jobs)) {
                result.Error = "после " + std::string(argument) + " нужно целое число больше 0";
                return result;
            }
            ++i;
        } else if (!optionsEnded && argument == "--encoding") {
            if (!hasValue || !ParseEncoding(arguments[i + 1], options.Encoding)) {
                result.Error = "после --encoding нужно utf-8 или cp1251";
                return result;
            }
            ++i;
        } else if (!optionsEnded && argument == "--") {
            // From here on everything is an input name, so "-- -a.csv" reads the file "-a.csv".
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            // Reached only after the known options have been tried. A lone "-" is let through by
            // the size test, as it names standard input; joined forms such as "-j4" end up here.
            result.Error = "неизвестный параметр " + std::string(argument);
            return result;
        } else if (inputSeen) {
            // A flag is needed because Input is "-" by default: "- a.csv" also counts as two
            // inputs.
            result.Error = "указано больше одного входного файла";
            return result;
        } else {
            options.Input = argument;
            inputSeen = true;
        }
    }
    return result;
}

}  // namespace peskomer::batch
