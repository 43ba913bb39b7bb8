/*
 * Maps each verdict enum to a fixed Russian text through overloads; the thresholds named in the
 * texts are not tested here, and the returned literals are static, so callers must not free them.
 */
#include "engine/soil_model.h"

namespace peskomer {

const char* VerdictText(FrostHeaveClass verdict) {
    switch (verdict) {
        case FrostHeaveClass::NonHeaving:
            return "Грунт не пучинистый";
        case FrostHeaveClass::WeaklyHeaving:
            return "Грунт слабо пучинистый 1<D<5";
        case FrostHeaveClass::StronglyHeaving:
            // Leaves the switch for the final return, which also gives a value outside the
            // enumerators a text.
            break;
    }
    return "Грунт сильно пучинистый D>5";
}

const char* VerdictText(HomogeneityVerdict verdict) {
    return verdict == HomogeneityVerdict::Heterogeneous ? "Грунт неоднороден, так как h>3"
                                                        : "Грунт однороден, так как h<3";
}

const char* VerdictText(SuffosionVerdict verdict) {
    return verdict == SuffosionVerdict::SuffosionDangerous
               ? "Грунт суффозио опасен, так как h>20"
               : "Грунт не суффозио опасен, так как h<20";
}

}  // namespace peskomer
