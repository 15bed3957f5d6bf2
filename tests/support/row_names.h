// The name of a parameterised test's row: the letters and digits of the
// row's Name, then its index, so that names stay unique and readable.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace kestrix::test {

template <typename Row>
std::string RowNameOf(const ::testing::TestParamInfo<Row>& info)
{
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name + "_" + std::to_string(info.index);
}

} // namespace kestrix::test
