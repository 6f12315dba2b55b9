# walklog tests
