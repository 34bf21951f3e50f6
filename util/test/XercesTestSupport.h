#pragma once

#include <xercesc/util/PlatformUtils.hpp>

#include <gtest/gtest.h>

// The host initialises the parser platform in production; tests do it here.
class XercesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize(); }
    static void TearDownTestSuite() { XERCES_CPP_NAMESPACE::XMLPlatformUtils::Terminate(); }
};
