#pragma once

#include "core/Services.h"

#include <cstdio>

// Message boxes of a benchmark go to the error stream and answer OK at once.
class SilentMessages : public MessageService {
public:
    MessageAnswer show(const QString& text, MessageIcon, MessageButtons, const QString&) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return MessageAnswer::Ok;
    }
};
