/*
 * Maps parameters to their table entries and back, and strips from a sample's texts what a table
 * row does not keep.
 */
#include "ui/model/sample_texts.h"

#include <cassert>

namespace peskomer {

const TSampleParameter& ParameterOf(TParameter parameter) {
    // The enum's value is the index, so both orders must match.
    return SampleParameters[static_cast<std::size_t>(parameter)];
}

TParameter ParameterFor(double TSoilSample::*member) {
    for (int i = 0; i < ParameterCount; ++i) {
        if (SampleParameters[i].Member == member) {
            return static_cast<TParameter>(i);
        }
    }
    assert(false && "not a parameter of the sample");
    return TParameter::Porosity;
}

TSampleTexts AsTableRow(TSampleTexts texts) {
    // A viscosity typed by the user stays.
    if (texts.ViscosityFromTemperature) {
        texts.Field(TParameter::Viscosity).clear();
        texts.ViscosityFromTemperature = false;
    }
    return texts;
}

TSampleTexts WithoutSieve(TSampleTexts texts) {
    texts.Sieve.reset();
    return texts;
}

}  // namespace peskomer
