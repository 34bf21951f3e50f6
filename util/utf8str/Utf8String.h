#pragma once
// The UTF-8 string library in one include.
#include "util/utf8str/Utf8Codec.h"
#include "util/utf8str/Utf8Edit.h"
#include "util/utf8str/Utf8Search.h"
#include "util/utf8str/Utf8Substring.h"
