#pragma once
// An item list as the form holds it, for the tests of the item-list rule families:
// container, total, description, amount and the number n of its row rule.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace oska_q41_2021::test {

struct PostenListe {
    const char* container;
    const char* summe;
    const char* bezeichnung;
    const char* betrag;
    int32_t nummer;

    // Path elements of the container, the root counted.
    std::size_t tiefe() const {
        return static_cast<std::size_t>(std::count(container, container + std::strlen(container), '/'));
    }
    std::string regel(int32_t versatz) const { return std::to_string(nummer + versatz); }
};

}  // namespace oska_q41_2021::test
