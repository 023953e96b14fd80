#pragma once
// Library loading limited to the system folder, so that a library placed
// beside the installer (a downloads folder) is never loaded in its place.
// Called before anything can load a library.
void RestrictLibraryLoading();
