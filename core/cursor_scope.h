// A scope in which rule code may move the shared cursors (CurSeat, CurSuit,
// CurCardIdx, ChosenSuit, ChosenCardIdx, BidSeat, BidLetter, EvalSeat, ...)
// for its own tests: the cursors named when the scope opens are put back as
// they were when it closes, on every way out of it.
//
//   CursorScope keep(CurSuit, CurSeat);
//   CurSuit = s;                 // examine another suit...
//   return SomeTest();           // ...CurSuit and CurSeat come back here
//
// A routine that is meant to leave a cursor changed (a finder writing
// ChosenSuit) simply does not name that cursor.
#pragma once

#include <tuple>

namespace kestrix {

template <typename... T>
class CursorScope {
public:
    explicit CursorScope(T&... cursors) : refs_(cursors...), saved_(cursors...) {}
    ~CursorScope() { refs_ = saved_; }

    CursorScope(const CursorScope&) = delete;
    CursorScope& operator=(const CursorScope&) = delete;

    // The value a cursor had when the scope opened (by position).
    template <std::size_t I>
    const auto& Saved() const
    {
        return std::get<I>(saved_);
    }

private:
    std::tuple<T&...> refs_;
    std::tuple<T...> saved_;
};

template <typename... T>
CursorScope(T&...) -> CursorScope<T...>;

} // namespace kestrix
