// Advisory notes of the pile check.
#pragma once

// Note on type-1 (Simplex) driven piles in cohesive soil, which have no empirical base value.
void Pfh_Hinweis_Simplexpfaehle();
