#pragma once

// A key only T can make: a member that takes a TBadge<T> can be called by
// T alone, and its type says so. T's subclasses get one through T. A badge
// is made where it is handed over and can be neither copied nor moved, so
// no one can keep one or pass on one given to them.
template <class T>
class TBadge {
    friend T;
    TBadge() = default;

public:
    TBadge(const TBadge&) = delete;
    TBadge(TBadge&&) = delete;
    TBadge& operator=(const TBadge&) = delete;
    TBadge& operator=(TBadge&&) = delete;
};
