// The dictionary of fundamental verbs and its screens.
#pragma once

namespace dictionary {

// Lists the verbs page by page.
void voir();
// Tells whether a typed verb is in the dictionary.
void chercher();
// Adds a typed verb at its sorted place.
void ajouter();
// Deletes a typed verb.
void effacer();

}  // namespace dictionary
