// Keeps the layer's library non-empty until its first class lands; delete then.
