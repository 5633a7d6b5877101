// main.cpp -- xmwriter: synthesises the band, arranges the carol medley and writes it as an XM module.
#include "arrangement.h"
#include "band.h"
#include "tracker_grid.h"
#include "xm_serialise.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <fstream>

namespace {

constexpr int kSongOrders = 32;

XmModule ComposeModule() {
    XmModule module;
    module.name = "Wintergreet carols";
    // Our own name on purpose: players switch into one tracker's quirks (mixing levels, effect
    // bugs) when they recognise its name, and libopenmpt takes a "FastTracker v2.00" file without
    // FT2's other fingerprints for an old ModPlug Tracker one. Under a name nobody keys on, every
    // player uses its plain XM playback, and this module needs nothing beyond that.
    module.trackerName = "Wintergreet xmwriter";
    module.channels = kChannelCount;
    module.restartPosition = 0;
    module.linearFrequencies = true;
    module.speed = 6;
    module.tempo = 125;
    WritePatterns(ArrangeMedley(), module);
    if (module.orders.size() != kSongOrders) throw std::runtime_error("the song should have 32 orders");
    module.instruments = MakeBand();
    return module;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.xm>\n", argv[0]);
        return 2;
    }
    try {
        const XmModule module = ComposeModule();
        const std::vector<uint8_t> bytes = SerialiseXmModule(module);
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write the module file");
        int rows = 0;
        for (uint8_t order : module.orders) rows += module.patterns[order].rows;
        std::printf("%s: %zu bytes, %zu orders, %zu patterns, %zu instruments, %d rows (%.1f s)\n", argv[1], bytes.size(),
                    module.orders.size(), module.patterns.size(), module.instruments.size(), rows,
                    rows * module.speed * 2.5 / module.tempo);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "xmwriter: %s\n", error.what());
        return 1;
    }
}
