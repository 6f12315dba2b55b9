# outputs tests
