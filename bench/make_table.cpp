// Writes a laboratory table of the kind peskomer-batch reads, for timing it: a sample name,
// eleven class contents in percent with two decimals adding up to exactly 100, and the seven
// parameters, a third of the rows giving the water temperature instead of the viscosity.
//
//   make_table ROWS [--comma] > table.csv
//
// ';' with the decimal comma, as a Russian spreadsheet exports it; --comma writes ',' with the
// point. The same ROWS always give the same table.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

// A number of hundredths (or other unit) written with `decimals` decimals.
std::string Fixed(long units, int decimals, char separator) {
    long scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    std::string text = std::to_string(units / scale);
    if (decimals > 0) {
        std::string fraction = std::to_string(units % scale);
        text += separator + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') +
                fraction;
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: make_table ROWS [--comma]\n", stderr);
        return 2;
    }
    const long rows = std::atol(argv[1]);
    const bool comma = argc > 2 && std::strcmp(argv[2], "--comma") == 0;
    const char delimiter = comma ? ',' : ';';
    const char separator = comma ? '.' : ',';
    std::mt19937_64 random(20240601);
    const auto uniform = [&](long low, long high) {
        return std::uniform_int_distribution<long>(low, high)(random);
    };

    std::string header = "Sample";
    for (int k = 1; k <= 11; ++k) {
        header += delimiter + std::string("Fraction") + std::to_string(k);
    }
    for (const char* name : {"Porosity", "FlowAngle", "RockUnitWeight", "WaterUnitWeight",
                             "FiltrationCoef", "Viscosity", "WaterTemperature"}) {
        header += delimiter + std::string(name);
    }
    std::printf("%s\n", header.c_str());

    std::string line;
    for (long row = 1; row <= rows; ++row) {
        line = "Обр-" + std::to_string(row);
        // Weights over the classes, most of the sample in the sands (classes 3 to 7).
        long weights[11];
        long total = 0;
        for (int k = 0; k < 11; ++k) {
            const long top = (k >= 2 && k <= 6) ? 1000 : (k < 9 ? 200 : 30);
            weights[k] = uniform(0, top);
            total += weights[k];
        }
        long left = 10000;  // hundredths of a percent
        for (int k = 0; k < 11; ++k) {
            const long share = k == 10 ? left : weights[k] * 10000 / total;
            left -= share;
            line += delimiter + Fixed(share, 2, separator);
        }
        line += delimiter + Fixed(uniform(3000, 4500), 4, separator);  // porosity
        line += delimiter + std::to_string(90 * uniform(0, 2));        // flow angle
        line += delimiter + Fixed(uniform(260, 275), 2, separator);    // rock, g/cm3
        line += delimiter + (uniform(0, 1) ? std::string("1") : Fixed(9807, 4, separator));
        line += delimiter + Fixed(uniform(10, 2500), 2, separator);  // Kf, m/day
        if (row % 3 == 0) {
            line += delimiter + std::string() + delimiter + Fixed(uniform(0, 300), 1, separator);
        } else {
            line += delimiter + Fixed(uniform(100, 180), 4, separator) + delimiter;
        }
        std::printf("%s\n", line.c_str());
    }
    return 0;
}
