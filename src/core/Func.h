#pragma once

#include <functional>
#include <tuple>

namespace Tarvo {

namespace FuncDetail {

// Walks the type list, moving every type but the last into the parameter list.
template <class Remaining, class Params = std::tuple<>>
struct SplitLast;

template <class Result, class... Params>
struct SplitLast<std::tuple<Result>, std::tuple<Params...>> {
    using type = std::function<Result(Params...)>;
};

template <class Head, class Next, class... Rest, class... Params>
struct SplitLast<std::tuple<Head, Next, Rest...>, std::tuple<Params...>>
    : SplitLast<std::tuple<Next, Rest...>, std::tuple<Params..., Head>> {};

} // namespace FuncDetail

// A callable whose last type argument is its result: Func<bool> takes nothing and returns bool,
// Func<int, bool> takes an int and returns bool.
template <class... Types>
using Func = typename FuncDetail::SplitLast<std::tuple<Types...>>::type;

} // namespace Tarvo
