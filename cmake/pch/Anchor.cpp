// Carries the precompiled header every target reuses.
