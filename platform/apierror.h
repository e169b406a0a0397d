#pragma once
// A system function or its library that cannot be found or called.

#include <stdexcept>
#include <string>

namespace platform {

class ApiError : public std::runtime_error {
public:
    explicit ApiError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace platform
