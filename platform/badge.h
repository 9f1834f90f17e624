#pragma once

// A key only T can make: a member that takes a TBadge<T> can be called by
// T alone, and its type says so. T's subclasses get one through T.
template <class T>
class TBadge {
    friend T;
    TBadge() = default;
};
