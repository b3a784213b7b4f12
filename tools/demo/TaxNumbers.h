#pragma once

#include <QString>

// Brazilian tax numbers with their check digits: CNPJ for companies (12 digits + 2), CPF for
// persons (9 digits + 2).
namespace TaxNumbers {

// The 14 digits of the CNPJ whose first 12 digits are given.
QString CnpjWithCheckDigits(const QString& twelveDigits);

// The 11 digits of the CPF whose first 9 digits are given.
QString CpfWithCheckDigits(const QString& nineDigits);

bool IsValidCnpj(const QString& fourteenDigits);
bool IsValidCpf(const QString& elevenDigits);

}  // namespace TaxNumbers
