/*
 * Computes and checks the two modulo-11 check digits of Brazilian CNPJ and CPF numbers. Each
 * builder appends a first digit computed over the given prefix, then a second computed over the
 * prefix plus that first digit. The validators rebuild the number from its prefix and compare the
 * whole.
 */
#include "TaxNumbers.h"

namespace {

bool allDigits(const QString& s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !s.isEmpty();
}

// Modulo-11 check digit over the digits with weights from `firstWeight` down to 2, restarting at 9
// (CNPJ) or running straight down (CPF, whose first weight never passes 11).
QChar checkDigit(const QString& digits, int firstWeight, bool wrapAtNine)
{
    int sum = 0;
    int weight = firstWeight;
    for (QChar c : digits) {
        sum += (c.unicode() - '0') * weight;
        --weight;
        if (wrapAtNine && weight < 2)
            weight = 9;
    }
    const int rest = sum % 11;
    // A remainder of 0 or 1 gives digit 0, otherwise 11 minus the remainder: over "12" with first
    // weight 3, the sum is 1·3 + 2·2 = 7, so the digit is 4.
    return QLatin1Char(char('0' + (rest < 2 ? 0 : 11 - rest)));
}

}  // namespace

QString TaxNumbers::CnpjWithCheckDigits(const QString& twelveDigits)
{
    QString n = twelveDigits;
    n += checkDigit(n, 5, true);
    n += checkDigit(n, 6, true);
    return n;
}

QString TaxNumbers::CpfWithCheckDigits(const QString& nineDigits)
{
    QString n = nineDigits;
    n += checkDigit(n, 10, false);
    n += checkDigit(n, 11, false);
    return n;
}

bool TaxNumbers::IsValidCnpj(const QString& fourteenDigits)
{
    return fourteenDigits.size() == 14 && allDigits(fourteenDigits) &&
           CnpjWithCheckDigits(fourteenDigits.left(12)) == fourteenDigits;
}

bool TaxNumbers::IsValidCpf(const QString& elevenDigits)
{
    return elevenDigits.size() == 11 && allDigits(elevenDigits) &&
           CpfWithCheckDigits(elevenDigits.left(9)) == elevenDigits;
}
