// Graphics and tree library: info texts, scrolling logs of styled rows that a program fills
// while it works and may show in a rectangle of the screen.
//
// A text is an int handle (0 = none). Rows are code page 850 texts with a style index into
// the style table handed over at activation. Writing a row never draws: a program shows the
// text with activateInfoTextEx and brings the screen up to date with redrawInfoText. A text
// keeps at most the capacity of its settings record in rows (the oldest go first); before
// its first activation it keeps every row.
//
// Module state (info_text.cpp): the texts by handle, each with its rows, activity, the
// settings record of its activation and its auto-scroll flag. Reset_Info_Texts drops them
// all (tests).
#pragma once

// One entry of the style table: a style word (0 plain, 2 bold), a colour index of the
// window library, two spare words, the row spacing word and the entry's version (2).
struct InfoTextStyle {
  int style;
  int colour;
  int spare[2];
  int spacing;
  int version;
};

// What activateInfoTextEx shows: flag word, the rectangle (x1, y1, x2, y2), the row
// capacity, the style table and its number of entries.
struct InfoTextSettings {
  int flags;
  int x1, y1, x2, y2;
  int capacity;
  const InfoTextStyle* styles;
  int style_count;
};

int newEmptyInfoText();
void deleteInfoText(int text);
// The text `text` takes the rows of `other`, which is deleted.
void assignInfoText(int text, int other);

// Row `row` of the text: the row count appends, a row below it replaces; any other row
// number is refused (answer 0, else 1).
int setInfoTextRow(int text, int row, int style, const char* line);
int addInfoTextRow(int text, int style, const char* line);
int nInfoTextRows(int text);
// Row i's text, or null.
const char* getInfoText(int text, int i);
// Row i's style, -1 for no such row.
int getInfoTextStyle(int text, int i);
// Keeps the first n rows.
void truncateInfoTextRows(int text, int n);

// Activity of the text (1 on, 0 off); an inactive text is not drawn.
void changeActivityInfoText(int text, int on);
int getInfoTextActivity(int text);
// Shows the text with the settings (kept as given, the style table by reference); the
// third argument is reserved (0). 0 for an unknown text or no settings, else 1.
int activateInfoTextEx(int text, const InfoTextSettings* settings, int reserved);
void deactivateInfoText(int text);
// The settings record of the text's last activation, null when it was never activated.
const InfoTextSettings* getInfoTextSettings(int text);
// Draws an active, shown text in its rectangle moved by (x, y): the last rows that fit with
// auto-scroll on, the first ones otherwise.
void redrawInfoText(int text, int x, int y);
void beginInfoTextAutoScroll(int text);
void endInfoTextAutoScroll(int text);

void Reset_Info_Texts();
