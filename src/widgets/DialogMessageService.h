#pragma once

#include "core/Services.h"

// Message boxes on the screen.
class DialogMessageService : public MessageService {
public:
    MessageAnswer show(const QString& text, MessageIcon icon, MessageButtons buttons, const QString& title) override;
};
