#pragma once

struct DemoContext;

// The contracts of the clients (open and closed), their unit details and contract marks, a few
// internal applications of the suite companies, the response hours per contract and occurrence
// type, and the fixed assets allocated to the contracts.
class ContractGenerator {
public:
    explicit ContractGenerator(DemoContext& context) : c_(context) {}
    void run();

private:
    void contracts();
    void responseHours();
    void assets();

    DemoContext& c_;
    int aplc_ = -1, apdt_ = -1, infocontr_ = -1;
};
