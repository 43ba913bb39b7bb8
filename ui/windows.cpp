#include "ui/windows.h"

namespace peskomer {

TProgramWindows::TProgramWindows(TSoilSample& sample, TSoilResults& results,
                                 const TNumberFormat& numbers, const TStartupHold& hold)
    : form1_(sample, results, numbers, hold),
      form2_(&form1_),
      form3_(sample, results, numbers, &form1_) {
    form1_.SetDialogs({[this] { form2_.exec(); }, [this] { form3_.exec(); }});
}

void TProgramWindows::ShowMainWindow() {
    form1_.show();
    form1_.activateWindow();
}

}  // namespace peskomer
