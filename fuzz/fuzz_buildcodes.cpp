// BuildCodes on any code store and any shift: six characters per code, or a ContentError.
#include "fuzz/fuzzinput.h"

#include "engine/tables.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using mervane::fuzz::check;
    // Two bytes of shift (signed, so negative shifts come up), then the strings.
    if (size < 2)
        return 0;
    std::int16_t shift = 0;
    std::memcpy(&shift, data, sizeof shift);
    mervane::StoreKeys keys;
    keys.codeShift = shift;
    const QStringList store = mervane::fuzz::decodeLines(data + 2, size - 2);

    try {
        const mervane::CodeTable codes = mervane::BuildCodes(store, keys);
        for (int n = 1; n <= mervane::QuoteCount; ++n)
            check(codes.code(n).size() == mervane::CodeLength, "a code without six characters");
    } catch (const mervane::ContentError&) {
        // Broken content is refused in words; that is the expected outcome for most inputs.
    }
    return 0;
}
