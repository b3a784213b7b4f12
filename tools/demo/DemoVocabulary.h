#pragma once

#include <QString>
#include <QStringList>

class DemoRandom;

// Brazilian names, places and the words of a service desk, for realistic demo rows.
namespace DemoVocabulary {

struct City {
    QString name;
    QString state;     // UF
    QString areaCode;  // DDD, two digits
    int cepFirst;      // first five digits of the city's postal codes
    int cepLast;
};

const City& RandomCity(DemoRandom& random);

QString FirstName(DemoRandom& random);
QString Surname(DemoRandom& random);
QString PersonName(DemoRandom& random);  // "Ana Paula Ribeiro"
QString ShortPersonName(const QString& name, int width);  // first and last name, cut to the width

// "Rua Sete de Setembro", "Avenida Brasil", ...
QString Street(DemoRandom& random);
QString District(DemoRandom& random);
QString AddressComplement(DemoRandom& random);  // often empty
QString Cep(DemoRandom& random, const City& city);  // 8 digits

// "(11) 3456-7890" and "(11) 98765-4321".
QString Phone(DemoRandom& random, const City& city);
QString MobilePhone(DemoRandom& random, const City& city);

// Legal names of the register, by kind: 'C' client, 'F' supplier, 'T' carrier, 'R' representative,
// 'O' other. The distinctive words come back in `shortName` (upper case, at most 20 characters).
QString CompanyName(DemoRandom& random, QChar kind, QString* shortName);

// Lower-case ASCII form of a name, for e-mail addresses and domains ("João Silva" -> "joao.silva").
QString Slug(const QString& text, QChar separator);

// Service-desk texts.
QString OccurrenceDescription(DemoRandom& random);           // up to 80 characters
QString ObservationText(DemoRandom& random, int sentences);  // free text, no line breaks
QString FollowUpSubject(DemoRandom& random);                 // up to 55 characters
QString FollowUpText(DemoRandom& random);
QString ResponseText(DemoRandom& random);
QString TimeEntryDescription(DemoRandom& random);            // up to 55 characters
QString CommercialActionNote(DemoRandom& random);

}  // namespace DemoVocabulary
