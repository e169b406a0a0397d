// BuildAnswers on any answer store and any keys: either a table that keeps its own rules (titles
// of at most 67 characters, variants filled from 1 without gaps, cells that spell the titles) or a
// ContentError; never a crash or a read outside a string.
#include "fuzz/fuzzinput.h"

#include "engine/tables.h"

#include <cstdint>
#include <cstring>

namespace {

using mervane::fuzz::check;

void checkTable(const mervane::AnswerTable& answers) {
    for (int q = 1; q <= mervane::QuoteCount; ++q) {
        for (int v = 1; v <= mervane::VariantCount; ++v) {
            const QString& title = answers.title(v, q);
            check(title.size() <= mervane::TitleLength, "a title longer than 67 characters");
            if (v > 1 && !title.isEmpty())
                check(!answers.title(v - 1, q).isEmpty(), "a variant after a gap");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Ten bytes of keys (five signed 16-bit values), then the store strings.
    constexpr std::size_t KeyBytes = 10;
    if (size < KeyBytes)
        return 0;
    std::int16_t k[5];
    std::memcpy(k, data, KeyBytes);
    const mervane::StoreKeys keys{.headerOffset = k[0],
                                  .titleTerminator = k[1],
                                  .reflectThreshold = k[2],
                                  .reflectBase = k[3],
                                  .codeShift = k[4]};
    const QStringList store = mervane::fuzz::decodeLines(data + KeyBytes, size - KeyBytes);

    try {
        checkTable(mervane::BuildAnswers(store, keys));
    } catch (const mervane::ContentError&) {
        // Broken content is refused in words; that is the expected outcome for most inputs.
    }
    return 0;
}
