// Anchor of the content library.
