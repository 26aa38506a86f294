#pragma once
// The ".ALM" case record: 702 fields in one line, each with the statement
// that reads it, the window and control behind it and its kind. Writer,
// reader and the check walk this one table.
#include <array>
#include <cstdint>

namespace casefile {

constexpr int FieldCount = 702;
constexpr int StatementCount = 49;

enum class FieldKind : uint8_t {
    Text,    // a text box's text, quoted
    Combo,   // a combo box's text, quoted; setting it runs no list handling
    Option,  // #TRUE# or #FALSE#
    Check,   // 0, 1 or 2 (greyed)
    Empty,   // nothing between the commas
    Blank,   // always ""
    Fixed,   // always the row's text
    Legacy,  // always ""; older files held values the opening migrates
    Font,    // the order sheets' font name
    Setting, // a "Tallyra_Mi" preference, "" when missing
};

enum FieldFlag : uint16_t {
    NoFlag = 0,
    // Written and never read back.
    NotRead = 1,
    // An empty field that holds #TRUE# while its option is selected (the
    // "Married Filing Sep." filing status, which has no field of its own).
    TrueWhenSelected = 2,
    // Opening departs from field order here: the field is assigned after
    // the two that follow it (a state combo after the typed state taxes).
    AfterTheNextTwo = 4,
    // The box is emptied again at once.
    ThenEmptied = 8,
    // Custody options the program no longer offers become shared custody.
    ThenCustodyMigrated = 16,
    // The parents are set to separate households.
    ThenSeparateHouseholds = 32,
    // A second copy of controls set earlier: a file that ends before it
    // leaves what the first copy set.
    SecondCopy = 64,
    // An empty field that holds #TRUE# while "Alimony Taxable to Payee" is
    // selected; anything else gives the case "Alimony Taxable to Payer".
    ElseTaxedToPayer = 128,
    // A box of a later release: a file that ends before it (one written
    // before the box was) gives it what a new case has, as that file's case
    // computed: ticked, or the row's text.
    AsInNewCase = 256,
    // A box the party's birth group sets as it is chosen: a file that ends
    // before it leaves it as the file's group set it. Cleared, it would take
    // the group to "After 1958".
    SetByBirthGroup = 512,
};

struct CaseField {
    int16_t number;
    int8_t statement;
    const char* window;  // "" when no control stands behind the field
    const char* control;
    int8_t index;        // -1 for a control outside an array
    FieldKind kind;
    // Fixed: the text written; Setting: the key; a sheet box: its design text.
    const char* text = nullptr;
    uint16_t flags = NoFlag;
};

// Field n is CaseFields()[n - 1].
const std::array<CaseField, FieldCount>& CaseFields();
inline const CaseField& Field(int number) { return CaseFields()[number - 1]; }

// The fields in the order opening assigns them.
const std::array<int16_t, FieldCount>& AssignmentOrder();

// The last field of each reading statement; files of earlier releases end at
// one of them.
struct StatementRange {
    int16_t first;
    int16_t last;
};
const std::array<StatementRange, StatementCount>& Statements();

} // namespace casefile
