#pragma once

class CDataExchange;

// Binds a real number to an edit that shows it with `precision` decimals
// ("%.*f"). A read takes one number from the start of the text, in the
// classic conventions; text that holds none leaves the field as it was,
// without a message and without failing the exchange.
void DDX_TextPrecision(CDataExchange* pDX, int id, double& value, int precision);
