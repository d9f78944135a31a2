#include "programs/designer/PropertyKeys.h"

#include "model/ObjectKinds.h"

#include <algorithm>

// The keys of the section the kind reads, each once, with the defaults its reader takes; the
// companions' keys (list box, popup items) are edited in their own dialogs.
std::vector<PropertyKey> PropertyKeysOf(ObjectKind kind) {
    std::vector<PropertyKey> keys;
    for (const ObjectKey& key : KindRow(kind).keys) {
        const bool listed = std::any_of(keys.begin(), keys.end(),
                                        [&](const PropertyKey& k) { return k.name == key.name; });
        if (key.reading != KeyReading::Companion && !listed)
            keys.push_back({key.name, key.defaultValue});
    }
    return keys;
}
