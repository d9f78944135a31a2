#pragma once
// What the properties list shows of an object: the keys its kind reads, in the order the kind
// reads them, and what the menu takes for each key the section does not give.
#include "model/Kinds.h"

#include <string>
#include <vector>

struct PropertyKey {
    std::wstring name;
    std::wstring defaultValue; // as the menu takes it when the key is missing; empty: nothing
};

std::vector<PropertyKey> PropertyKeysOf(ObjectKind kind);
