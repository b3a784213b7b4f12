#pragma once

struct DemoContext;

// The suite around the module: the suite's own companies and units, the users with their
// passwords and permissions, per-user parameters, notifications, the other modules' menu functions,
// the e-mail attachment folders and the default bank accounts.
class SuiteGenerator {
public:
    explicit SuiteGenerator(DemoContext& context) : c_(context) {}
    void run();

    // The demo login.
    static constexpr const char* DemoUser = "DEMO";
    static constexpr const char* DemoPassword = "DEMO2026";

private:
    void companies();
    void users();
    void notifications();
    void menuFunctions();
    void parameters();

    DemoContext& c_;
};
