#pragma once
// Readable names for the rows of a parameterised table: each row has a `name`; characters that
// GoogleTest does not allow in a test name become "_".

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace mervane::testing {

template <class Row> std::string caseName(const ::testing::TestParamInfo<Row>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

} // namespace mervane::testing
