#pragma once

#include <QSet>
#include <QString>

struct DemoContext;

// The company register: clients, suppliers, carriers, representatives and others, with their
// alternative addresses, representative data, holders, bank data, PIX keys, credit data and e-mail
// addresses. Some companies have all of it, others none, as in a real register.
class RegisterGenerator {
public:
    explicit RegisterGenerator(DemoContext& context) : c_(context) {}
    void run();

private:
    void declareTables();
    void company(QChar kind, int code, bool rich);
    void satellites(int index, bool rich);
    QString newCnpj();

    DemoContext& c_;
    QSet<QString> shortNames_;
    int supaempr_ = -1, supaendr_ = -1, supadrep_ = -1, infoExt_ = -1, infoCob_ = -1, infoPix_ = -1, infoCred_ = -1,
        cpaaemdf_ = -1, infoEmail_ = -1;
};
