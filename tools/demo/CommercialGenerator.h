#pragma once

struct DemoContext;

// Commercial actions at the clients, with their observation lines: periods of the same key never
// overlap, and some cover the reference date so that the register shows its "active action" banner.
class CommercialGenerator {
public:
    explicit CommercialGenerator(DemoContext& context) : c_(context) {}
    void run();

private:
    DemoContext& c_;
};
