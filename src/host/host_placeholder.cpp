// Replaced by the host sources.
