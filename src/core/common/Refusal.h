#pragma once
// How core says an operation was refused: the message the user reads, or
// nothing when it succeeded. An operation that yields a value on success
// returns it together with the refusal.
#include <optional>
#include <string>
#include <utility>

namespace hv {

using Refusal = std::optional<std::string>;

template <class T>
struct Checked {
    T value{};
    Refusal refusal;  // set when refused; value is then empty

    explicit operator bool() const { return !refusal; }
};

template <class T>
Checked<T> Accepted(T value) {
    return {std::move(value), std::nullopt};
}

template <class T>
Checked<T> Refused(std::string message) {
    return {T{}, std::move(message)};
}

}  // namespace hv
