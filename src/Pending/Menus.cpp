// Neutral bodies of operations that are declared and not yet written.


