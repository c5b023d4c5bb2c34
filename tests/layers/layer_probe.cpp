// Empty: the headers a probe names come in through -include.
