// Holds no code: the library exists for its embedded resources.
