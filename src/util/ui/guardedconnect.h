#pragma once

#include "util/ui/errorbox.h"

#include <QObject>

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace guarded_detail {

template <class F, class Tuple, class Seq>
struct TakesPrefix;
template <class F, class Tuple, std::size_t... I>
struct TakesPrefix<F, Tuple, std::index_sequence<I...>> : std::is_invocable<F&, std::tuple_element_t<I, Tuple>...>
{
};

// Calls f with as many of the leading arguments as it takes.
template <std::size_t N, class F, class Tuple>
void CallWithPrefix(F& f, Tuple&& args)
{
    using Plain = std::remove_reference_t<Tuple>;
    if constexpr (TakesPrefix<F, Plain, std::make_index_sequence<N>>::value) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            f(std::get<I>(std::forward<Tuple>(args))...);
        }(std::make_index_sequence<N>{});
    } else {
        static_assert(N > 0, "the handler takes none of the signal's arguments");
        CallWithPrefix<N - 1>(f, std::forward<Tuple>(args));
    }
}

template <class Handler, class Body>
auto Wrap(Handler handler, Body body)
{
    return [handler = std::move(handler), body](auto&&... args) -> void {
        auto tuple = std::forward_as_tuple(std::forward<decltype(args)>(args)...);
        body([&] { CallWithPrefix<sizeof...(args)>(handler, std::move(tuple)); });
    };
}

} // namespace guarded_detail

// Connects a signal to a handler that runs through GuardHandler: an error
// shows the unexpected-error box once and the handler leaves. The handler
// takes the signal's leading arguments (or none).
template <class Sender, class Signal, class Handler>
QMetaObject::Connection ConnectGuarded(Sender* sender, Signal signal, const QObject* context, Handler handler)
{
    return QObject::connect(sender, signal, context, guarded_detail::Wrap(std::move(handler), [](auto&& run) {
                                GuardHandler(run);
                            }));
}

// The same for the few handlers that ignore an error and go on.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection ConnectIgnoringErrors(Sender* sender, Signal signal, const QObject* context, Handler handler)
{
    return QObject::connect(sender, signal, context, guarded_detail::Wrap(std::move(handler), [](auto&& run) {
                                IgnoreHandlerErrors(run);
                            }));
}
