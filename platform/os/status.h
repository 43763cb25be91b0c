// The outcome of a call on the operating system: success, or why it failed.
#pragma once

#include <optional>
#include <utility>

namespace os {

// The values are the DOS error codes, which some messages show.
enum class Error {
    None = 0,
    NotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    NotOpen = 6,
    BadFormat = 11,
    InvalidDrive = 15,
    InputOutput = 31,
    SharingViolation = 32,
    DiskFull = 39,
    AmbiguousName = 52,
    Exists = 80,
    BadName = 123,
    PathTooLong = 206,
    NotOwner = 288,       // Windows' code for a thing that belongs to another
    SymbolicLink = 1921,  // Windows' code for a name that can't be resolved
};

// True on success.
class [[nodiscard]] Status {
public:
    constexpr Status(Error error = Error::None) : error_(error) {}

    explicit operator bool() const { return error_ == Error::None; }
    bool operator==(const Status&) const = default;

    Error error() const { return error_; }
    bool IsMissing() const { return error_ == Error::NotFound || error_ == Error::PathNotFound; }

    // The reason in words for the user, such as "the disk is full".
    const char* Text() const;

private:
    Error error_;
};

// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Status failure) : status_(failure) {}
    Result(Error failure) : status_(failure) {}

    explicit operator bool() const { return value_.has_value(); }
    Status status() const { return status_; }
    Error error() const { return status_.error(); }

    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T value_or(T fallback) const { return value_.value_or(std::move(fallback)); }

private:
    std::optional<T> value_;
    Status status_;
};

// The error that the host's errno stands for.
Error last_host_error();

}  // namespace os
