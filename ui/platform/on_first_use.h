// An object made the first time it is asked for, then kept until the holder goes: for the
// windows that start-up does not show (the curves, the criteria, the remarks, the register),
// which then cost nothing until the user first opens one.
//
//     TOnFirstUse<TGradingCurveWindow> curve{[&] { return std::make_unique<...>(...); }};
//     curve->ShowBeside(form1);                // made here the first time
//     if (TGradingCurveWindow* made = curve.IfMade()) {
//         made->close();                       // nothing to close when never made
//     }
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace peskomer {

template <typename T>
class TOnFirstUse {
public:
    using TMake = std::function<std::unique_ptr<T>()>;

    explicit TOnFirstUse(TMake make) : make_(std::move(make)) {}

    T& operator*() {
        if (!object_) {
            object_ = make_();
        }
        return *object_;
    }
    T* operator->() { return &**this; }
    // The object, or null while nobody has asked for it.
    T* IfMade() const { return object_.get(); }

private:
    TMake make_;
    std::unique_ptr<T> object_;
};

}  // namespace peskomer
